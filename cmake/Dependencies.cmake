# Third-party libraries, all from Debian packages (scripts/install-deps.sh).

find_package(wxWidgets 3.2 REQUIRED COMPONENTS base xml)
add_library(wx_base INTERFACE)
target_include_directories(wx_base SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx_base INTERFACE ${wxWidgets_DEFINITIONS} wxNO_IMPLICIT_WXSTRING_ENCODING)
target_compile_options(wx_base INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(wx_base INTERFACE ${wxWidgets_LIBRARIES})

find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base adv aui html xml)
add_library(wx_gui INTERFACE)
target_include_directories(wx_gui SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx_gui INTERFACE ${wxWidgets_DEFINITIONS} wxNO_IMPLICIT_WXSTRING_ENCODING)
target_compile_options(wx_gui INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(wx_gui INTERFACE ${wxWidgets_LIBRARIES})

find_package(SFML 2.5 REQUIRED COMPONENTS graphics window audio system)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(CRYPTOPP REQUIRED IMPORTED_TARGET libcrypto++)
# The editor takes Crypto++ from its static archive, when installed: only the few ciphers of the
# compile step come in, and its start does not load and relocate the whole shared library. A
# program asks for it with the target property ORVELLA_STATIC_CRYPTOPP; the others, the player
# among them, keep the shared library.
find_library(CRYPTOPP_STATIC_LIBRARY NAMES libcrypto++.a HINTS ${CRYPTOPP_LIBRARY_DIRS})
if(CRYPTOPP_STATIC_LIBRARY)
  get_target_property(_cryptopp_shared PkgConfig::CRYPTOPP INTERFACE_LINK_LIBRARIES)
  set(_static "$<BOOL:$<TARGET_PROPERTY:ORVELLA_STATIC_CRYPTOPP>>")
  set_property(TARGET PkgConfig::CRYPTOPP PROPERTY INTERFACE_LINK_LIBRARIES
    "$<${_static}:${CRYPTOPP_STATIC_LIBRARY}>" "$<$<NOT:${_static}>:${_cryptopp_shared}>" Threads::Threads)
endif()
find_package(X11 REQUIRED)
find_package(GTest REQUIRED)

configure_file(/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ${ORVELLA_STAGE}/res/DejaVuSans.ttf COPYONLY)
