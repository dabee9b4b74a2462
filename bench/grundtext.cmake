# Grundtext: direkt, ueber die Vergleichsbibel, Wiedergaben, Suche nach Nummern.
tessaril_bench(bench_grundtext ${CMAKE_CURRENT_LIST_DIR}/GrundtextBench.cpp ${PROJECT_SOURCE_DIR}/tests/fixtures/Testbibel.cpp)
