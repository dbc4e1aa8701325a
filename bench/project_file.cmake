# Project file: open and save a ~30 MB generated project against bare tinyxml2 (--project_size=tiny or 10x for other sizes).
add_executable(bench_project_file ${CMAKE_CURRENT_LIST_DIR}/bench_project_file.cpp)
target_link_libraries(bench_project_file PRIVATE big_project model benchmark::benchmark PkgConfig::TINYXML2)
