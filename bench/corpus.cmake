# Laden einer ganzen Bibel; der Testbibel-Bauer erzeugt sie, wenn TESSARIL_BIBEL fehlt.
tessaril_bench(bench_korpus ${CMAKE_CURRENT_LIST_DIR}/KorpusBench.cpp
               ${PROJECT_SOURCE_DIR}/tests/fixtures/Testbibel.cpp)
