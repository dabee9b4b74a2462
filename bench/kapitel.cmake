# Kapitelfenster: Neuaufbau eines langen Kapitels mit Anmerkungen (Kern) und das Oeffnen des
# Fensters auf einem Fund bis zum gezeichneten Text. Ohne TESSARIL_BIBEL eine erzeugte Bibel.
add_executable(bench_kapitel ${CMAKE_CURRENT_LIST_DIR}/KapitelBench.cpp ${PROJECT_SOURCE_DIR}/tests/fixtures/Testbibel.cpp)
target_link_libraries(bench_kapitel PRIVATE tessaril_fenster benchmark::benchmark)
target_include_directories(bench_kapitel PRIVATE ${PROJECT_SOURCE_DIR}/tests)
