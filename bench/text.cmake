tessaril_bench(bench_text TextBench.cpp)
