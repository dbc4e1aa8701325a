# TQX converter: bytes -> a game with its menu scene; corpus in tests/data/fuzz/tqx_reader/.
orvella_add_fuzzer(fuzz_tqx_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_tqx_reader.cpp LIBS tqxconvert model)
