# Compile step: a game of 2,000 pictures and 200 sounds compiled into Compil/, against a plain copy of
# the same files plus the encryption of the same project file, the written files synced alike, in
# turns (medians of the rounds).
add_executable(bench_compile ${CMAKE_CURRENT_LIST_DIR}/bench_compile.cpp)
target_link_libraries(bench_compile PRIVATE compiler gamedata model benchmark::benchmark)
