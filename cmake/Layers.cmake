# The folders of the tree and what each may use, lowest first. This one table drives the build (the
# order folders join it, the links between their libraries) and the layering test in tests/layering,
# which reads every #include of the tree against it.
#
#   orvella_layer(<folder> [TARGET <library>] [HEADLESS | GUI | TOP] [USES <folder>...]
#                 [HEADERS <header set>...])
#
# A folder may include its own files and those of the folders it USES, and of theirs, all the way
# down. A file belongs to the longest folder of the table that holds it; a sub-folder not listed is
# part of its parent. TARGET is the library the folder builds: it links the TARGETs of the folders it
# USES. HEADLESS folders run without a display: their <...> includes must be in their HEADERS sets.
# TOP folders (programs and tests) build their own targets.
#
# The parser in tests/layering reads this file too: keep one call per statement, words separated by
# blanks, no variables.

orvella_header_set(std
  algorithm any array atomic bit bitset cassert cctype cerrno cfloat charconv chrono cinttypes climits
  clocale cmath compare concepts condition_variable cstdarg cstddef cstdint cstdio cstdlib cstring ctime
  cwchar cwctype deque exception filesystem fstream functional initializer_list iomanip ios iosfwd
  iostream istream iterator limits list locale map memory mutex new numbers numeric optional ostream queue
  random ratio regex set shared_mutex span sstream stack stdexcept streambuf string string_view
  system_error thread tuple type_traits typeinfo unordered_map unordered_set utility variant vector
  version)
orvella_header_set(posix fcntl.h sys/stat.h sys/types.h unistd.h)
# wxBase: strings, logging, translations, files and streams. Nothing of wxCore.
orvella_header_set(wxbase
  wx/arrstr.h wx/buffer.h wx/crt.h wx/datetime.h wx/defs.h wx/dir.h wx/ffile.h wx/file.h wx/filefn.h
  wx/filename.h wx/intl.h wx/log.h wx/stdpaths.h wx/strconv.h wx/string.h wx/textfile.h wx/tokenzr.h
  wx/translation.h wx/uilocale.h wx/utils.h wx/wfstream.h)
orvella_header_set(tinyxml2 tinyxml2.h)
# Processor vector instructions, for scanning large files.
orvella_header_set(simd emmintrin.h)
orvella_header_set(sfml_system SFML/System.hpp SFML/System/*)
# Pictures and colours held in memory and on the graphics card, without a window.
orvella_header_set(sfml_image SFML/Graphics/Color.hpp SFML/Graphics/Image.hpp SFML/Graphics/Rect.hpp
  SFML/Graphics/Texture.hpp)
orvella_header_set(sfml_all SFML/*)
# Crypto++: the pass-phrase cipher and the Base64 text of the compiled game's data file.
orvella_header_set(cryptopp crypto++/*)
# wxBase's settings store, which the editor opens on options.cfg.
orvella_header_set(wxconfig wx/config.h wx/confbase.h)
# Walking a folder and asking which file system holds it.
orvella_header_set(folders dirent.h sys/statfs.h)
# Reading programs' ELF headers and running the dynamic loader on them as a child process.
orvella_header_set(loader csignal elf.h link.h poll.h spawn.h sys/wait.h)

orvella_layer(selftest TARGET selftest HEADLESS HEADERS std)
orvella_layer(textconv TARGET textconv HEADLESS HEADERS std wxbase)
orvella_layer(model TARGET model HEADLESS USES selftest HEADERS std posix wxbase tinyxml2 simd sfml_system sfml_image)
orvella_layer(mathparser TARGET mathparser HEADLESS HEADERS std)
orvella_layer(runtime TARGET runtime HEADLESS USES model mathparser HEADERS std posix wxbase sfml_all)
orvella_layer(runtime/events TARGET runtime_events HEADLESS USES runtime HEADERS std wxbase sfml_all)
orvella_layer(gamedata TARGET gamedata HEADLESS USES model HEADERS std posix wxbase wxconfig cryptopp)
orvella_layer(tqxconvert TARGET tqxconvert HEADLESS USES model HEADERS std posix wxbase tinyxml2)
orvella_layer(compiler TARGET compiler HEADLESS USES model textconv gamedata HEADERS std posix folders loader wxbase)
orvella_layer(player TARGET player GUI USES runtime/events gamedata)
orvella_layer(catalogue TARGET catalogue HEADLESS USES model HEADERS std posix wxbase tinyxml2)
orvella_layer(catalogue/images TARGET catalogue_images GUI USES catalogue)
orvella_layer(editor/common TARGET editor_common GUI USES model textconv)
orvella_layer(editor/scene TARGET editor_scene GUI USES editor/common runtime/events)
orvella_layer(editor/choosers TARGET editor_choosers GUI USES editor/common catalogue/images runtime/events)
orvella_layer(editor/events TARGET editor_events GUI USES editor/common catalogue editor/choosers)
orvella_layer(editor/objects TARGET editor_objects GUI USES editor/common runtime)
orvella_layer(editor/dialogs TARGET editor_dialogs GUI USES editor/common compiler tqxconvert)
orvella_layer(app TARGET app_lib GUI USES editor/scene editor/events editor/choosers editor/objects editor/dialogs)
orvella_layer(tools TOP USES app catalogue/images)
orvella_layer(fuzz TOP USES runtime/events catalogue gamedata tqxconvert)
# bench_mathparser measures the texts of the generator its differential test shares.
orvella_layer(bench TOP USES app catalogue/images tools player fuzz)
# The corpus replays run the fuzz targets' own checks.
orvella_layer(tests TOP USES app catalogue/images player fuzz)
