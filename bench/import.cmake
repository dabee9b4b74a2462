tessaril_bench(bench_wortliste ${CMAKE_CURRENT_LIST_DIR}/WortlisteBench.cpp)
