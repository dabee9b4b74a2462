# Erste Ansichten vom Klick bis zum gezeichneten Fenster: Statistikfenster, Kapiteltabelle der
# Psalmen, Druckbild-Fenster mit 30 Seiten. Eigenes main: eine QApplication fuer alle Messungen.
add_executable(bench_ansichten ${CMAKE_CURRENT_LIST_DIR}/AnsichtenBench.cpp ${PROJECT_SOURCE_DIR}/tests/fixtures/Testbibel.cpp)
target_link_libraries(bench_ansichten PRIVATE tessaril_fenster Qt6::Test benchmark::benchmark)
target_include_directories(bench_ansichten PRIVATE ${PROJECT_SOURCE_DIR}/tests)
