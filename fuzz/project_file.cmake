# Project reader: bytes -> OpenSaveGame; corpus in tests/data/fuzz/project_reader/.
orvella_add_fuzzer(fuzz_project_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_project_reader.cpp LIBS model)
