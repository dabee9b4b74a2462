# Startzeit: schlichtes Qt-Programm mit der Wortliste als Vergleich fuer tessaril (bench/tempo.sh).
add_executable(minimalfenster ${CMAKE_CURRENT_LIST_DIR}/minimalfenster.cpp)
target_link_libraries(minimalfenster PRIVATE Qt6::Widgets)
target_include_directories(minimalfenster PRIVATE ${PROJECT_SOURCE_DIR}/src)
