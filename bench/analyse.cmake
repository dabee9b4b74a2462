# Fundanalyse: Wortanteile, 20.000 Konkordanzzeilen, Streifen mit 8 Zeilen, Kollokationen. Eigenes main, weil der
# Streifen Schriften und damit eine QGuiApplication braucht.
add_executable(bench_analyse ${CMAKE_CURRENT_LIST_DIR}/AnalyseBench.cpp
               ${PROJECT_SOURCE_DIR}/tests/fixtures/Testbibel.cpp)
target_link_libraries(bench_analyse PRIVATE tessaril_kern benchmark::benchmark)
target_include_directories(bench_analyse PRIVATE ${PROJECT_SOURCE_DIR}/tests)
# Fenster Fundanalyse: Aktivierung mit neuem Ergebnis bis zum ersten Zeichnen.
add_executable(bench_analyse_fenster ${CMAKE_CURRENT_LIST_DIR}/FundanalyseFensterBench.cpp
               ${PROJECT_SOURCE_DIR}/tests/fixtures/Testbibel.cpp)
target_link_libraries(bench_analyse_fenster PRIVATE tessaril_fenster benchmark::benchmark)
target_include_directories(bench_analyse_fenster PRIVATE ${PROJECT_SOURCE_DIR}/tests)
