tessaril_bench(bench_wortliste ${CMAKE_CURRENT_LIST_DIR}/WortlisteBench.cpp)
# Vorbereiten eines SWORD-Moduls, mit und ohne Strong-Nummern.
tessaril_bench(bench_vorbereiten ${CMAKE_CURRENT_LIST_DIR}/VorbereitenBench.cpp)
target_link_libraries(bench_vorbereiten PRIVATE tessaril_import)
