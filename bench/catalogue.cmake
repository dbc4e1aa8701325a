# Sentences of a 1,000-event sheet: data file parsed per query versus the parse-once cache.
add_executable(bench_catalogue ${CMAKE_CURRENT_SOURCE_DIR}/bench_catalogue.cpp)
target_link_libraries(bench_catalogue PRIVATE catalogue benchmark::benchmark)
target_compile_definitions(bench_catalogue PRIVATE ORVELLA_STAGE_DIR="${ORVELLA_STAGE}")
