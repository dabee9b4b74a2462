tessaril_bench(bench_suche ${CMAKE_CURRENT_LIST_DIR}/SucheBench.cpp)
