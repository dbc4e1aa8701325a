# Expression library: bytes -> MathExpression, evaluated; corpus in tests/data/fuzz/mathparser/.
orvella_add_fuzzer(fuzz_mathparser SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_mathparser.cpp LIBS mathparser)
