# Sinnverwandte aus dem Thesaurus zu einem Wortfeld aus 50 Woertern, mit und ohne Lesen.
tessaril_bench(bench_sinnverwandte ${CMAKE_CURRENT_LIST_DIR}/SinnverwandteBench.cpp
               ${PROJECT_SOURCE_DIR}/tests/fixtures/Testbibel.cpp)
