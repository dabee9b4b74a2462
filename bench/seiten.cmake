# Druckseiten: Speicher eines vollen Rings, Zeichnen der Vers-, Historien- und Statistikseiten,
# Drucken von 30 Seiten in eine PDF-Datei.
tessaril_bench(bench_seiten ${CMAKE_CURRENT_LIST_DIR}/SeitenBench.cpp
               ${PROJECT_SOURCE_DIR}/tests/fixtures/Testbibel.cpp ${PROJECT_SOURCE_DIR}/tests/support/TempOrdner.cpp)
