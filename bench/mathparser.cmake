# bench_mathparser: our expression library side by side with muParser and fparser (benchmark-only
# dependencies, Debian packages libmuparser-dev and libfparser-dev).
pkg_check_modules(MUPARSER REQUIRED IMPORTED_TARGET muparser)
find_library(FPARSER_LIBRARY fparser REQUIRED)
find_path(FPARSER_INCLUDE_DIR fparser.hh REQUIRED)
add_executable(bench_mathparser ${CMAKE_CURRENT_LIST_DIR}/bench_mathparser.cpp)
target_include_directories(bench_mathparser SYSTEM PRIVATE ${FPARSER_INCLUDE_DIR})
target_link_libraries(bench_mathparser PRIVATE mathparser benchmark::benchmark PkgConfig::MUPARSER ${FPARSER_LIBRARY})
