# Puts beside programs what they need of the system that a plain Debian 12 desktop does not
# have: Qt's plugins under plugins/, every shared library they and the programs load under
# lib/ (the programs carry the RPATH $ORIGIN/lib), and a qt.conf that points Qt at those
# plugins. Left out is what every desktop has: the C library and the compiler's runtime, the
# GL driver, the X11 client libraries (Xlib and the core XCB library), fontconfig with
# FreeType, and the libraries of Debian's required base (zlib, systemd's, the compression
# and crypto ones apt itself needs). Included by ZlozDystrybucje.cmake.

# Plugin files relative to Qt's plugin folder.
set(WTYCZKI_INSTALATORA
  platforms/libqxcb.so
  xcbglintegrations/libqxcb-glx-integration.so
  xcbglintegrations/libqxcb-egl-integration.so
  imageformats/libqjpeg.so
  platforminputcontexts/libcomposeplatforminputcontextplugin.so)
set(WTYCZKI_GRY ${WTYCZKI_INSTALATORA}
  imageformats/libqgif.so
  imageformats/libqico.so
  tls/libqopensslbackend.so
  tls/libqcertonlybackend.so)

set(BIBLIOTEKI_KAZDEGO_PULPITU
  "^(ld-linux.*|libc|libm|libdl|libpthread|librt|libresolv|libutil|libmvec)\\.so"
  "^(libgcc_s|libstdc\\+\\+)\\.so"
  "^lib(GL|GLX|GLdispatch|EGL|GLESv2|gbm|drm)\\.so"
  "^lib(X11|X11-xcb|Xau|Xdmcp|Xext|Xrender|xcb|bsd|md)\\.so"
  "^lib(fontconfig|freetype|expat|png16|brotlicommon|brotlidec|bz2|z)\\.so"
  # Debian's required base, on every installed system
  "^lib(systemd|udev|zstd|lzma|lz4|gcrypt|gpg-error|cap|uuid|pcre2-8|selinux|acl|attr|crypt|gmp)\\.so"
  # the browser is the system's own, where it is installed at all
  "^libQt6WebEngine")

# DolaczBiblioteki(FOLDER PROGRAMS...; WTYCZKI plugin...): fills FOLDER/lib, FOLDER/plugins
# and FOLDER/qt.conf for the programs lying in FOLDER.
function(DolaczBiblioteki folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROGRAMY;WTYCZKI")
  set(moduly)
  foreach(wtyczka IN LISTS arg_WTYCZKI)
    get_filename_component(podfolder "${wtyczka}" DIRECTORY)
    file(COPY "${QT_WTYCZKI}/${wtyczka}" DESTINATION "${folder}/plugins/${podfolder}")
    list(APPEND moduly "${QT_WTYCZKI}/${wtyczka}")
  endforeach()
  file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES ${arg_PROGRAMY}
    MODULES ${moduly}
    RESOLVED_DEPENDENCIES_VAR potrzebne
    UNRESOLVED_DEPENDENCIES_VAR nieznalezione
    PRE_EXCLUDE_REGEXES ${BIBLIOTEKI_KAZDEGO_PULPITU})
  if(nieznalezione)
    message(FATAL_ERROR "libraries not found on this machine: ${nieznalezione}")
  endif()
  file(MAKE_DIRECTORY "${folder}/lib")
  foreach(biblioteka IN LISTS potrzebne)
    # Under the name the programs ask for, with the content of the file the link names.
    get_filename_component(nazwa "${biblioteka}" NAME)
    file(REAL_PATH "${biblioteka}" plik)
    file(COPY_FILE "${plik}" "${folder}/lib/${nazwa}")
  endforeach()
  # Qt's own helper programs and data (the browser's, where it is installed) stay the
  # system's; only the plugins are ours.
  file(WRITE "${folder}/qt.conf"
    "[Paths]\n"
    "Plugins=plugins\n"
    "LibraryExecutables=${QT_PROGRAMY_POMOCNICZE}\n"
    "Data=${QT_DANE}\n"
    "Translations=${QT_TLUMACZENIA}\n")
endfunction()
