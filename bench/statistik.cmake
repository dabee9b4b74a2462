# Statistik: Neuzaehlen und alle drei Tabellen fuer 10.000 Funde, beide Diagramme. Eigenes main,
# weil das Zeichnen der Beschriftung eine QGuiApplication braucht.
add_executable(bench_statistik ${CMAKE_CURRENT_LIST_DIR}/StatistikBench.cpp
               ${PROJECT_SOURCE_DIR}/tests/fixtures/Testbibel.cpp)
target_link_libraries(bench_statistik PRIVATE tessaril_kern benchmark::benchmark)
target_include_directories(bench_statistik PRIVATE ${PROJECT_SOURCE_DIR}/tests)
