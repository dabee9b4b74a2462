# Wortliste und Wortfeld: Kern (Wortliste einer ganzen Bibel, "oder") und Hauptfenster.
tessaril_bench(bench_wortfeld ${CMAKE_CURRENT_LIST_DIR}/WortfeldBench.cpp)
add_executable(bench_wortfeld_fenster ${CMAKE_CURRENT_LIST_DIR}/WortfeldFensterBench.cpp)
target_link_libraries(bench_wortfeld_fenster PRIVATE tessaril_fenster benchmark::benchmark)
target_include_directories(bench_wortfeld_fenster PRIVATE ${PROJECT_SOURCE_DIR}/tests)
