# Event template reader: bytes -> templates, blanks filled; corpus in tests/data/fuzz/template_reader/.
orvella_add_fuzzer(fuzz_template_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_template_reader.cpp LIBS model)
