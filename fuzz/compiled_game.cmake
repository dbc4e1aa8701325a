# Compiled game folder: settings and data file bytes -> a game; corpus in tests/data/fuzz/compiled_game/.
orvella_add_fuzzer(fuzz_compiled_game SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_compiled_game.cpp LIBS gamedata model)
