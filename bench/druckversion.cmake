# Druckversion des Bibelkapitels: Psalm 119 mit 20 Kommentaren und 1. Mose 1-50 als ein Bereich.
# Eigenes main: Schriften brauchen eine QGuiApplication.
add_executable(bench_druckversion ${CMAKE_CURRENT_LIST_DIR}/DruckversionBench.cpp)
target_link_libraries(bench_druckversion PRIVATE tessaril_kern benchmark::benchmark)
