# What the Windows build adds: the runtime DLLs the programs need, and the
# tests run under wine (through wine-run.sh, made here from
# wine-run.sh.in).

# Qt's own DLLs and those of the mingw runtime that Qt and the programs link.
set(HUELOOM_QT_PREFIX "${QT6_INSTALL_PREFIX}")
set(HUELOOM_QT_BIN "${HUELOOM_QT_PREFIX}/${QT6_INSTALL_BINS}")
set(HUELOOM_QT_PLUGINS "${HUELOOM_QT_PREFIX}/${QT6_INSTALL_PLUGINS}")
set(HUELOOM_MINGW_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}")
    message(FATAL_ERROR "The mingw runtime ${dll} was not found")
  endif()
  list(APPEND HUELOOM_MINGW_DLLS "${found}")
endforeach()

if(CMAKE_CROSSCOMPILING)
  set(HUELOOM_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine")
  set(wine_dirs "Z:${HUELOOM_QT_BIN}")
  foreach(dll ${HUELOOM_MINGW_DLLS})
    get_filename_component(dir "${dll}" DIRECTORY)
    list(APPEND wine_dirs "Z:${dir}")
  endforeach()
  list(REMOVE_DUPLICATES wine_dirs)
  list(JOIN wine_dirs ";" HUELOOM_WINE_PATH)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
                 @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                 WORLD_READ WORLD_EXECUTE)
  set(HUELOOM_WINE_RUN "${CMAKE_BINARY_DIR}/wine-run.sh")
  # Every program the tests start runs through it; test discovery waits for
  # ctest, which runs inside a started wine server.
  set(CMAKE_CROSSCOMPILING_EMULATOR "${HUELOOM_WINE_RUN}")
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

# Qt's own translations, for its dialogs and buttons: the Windows Qt is built
# without them, and Debian's (qt6-translations-l10n) are of the same version.
find_path(HUELOOM_QT_TRANSLATIONS qtbase_de.qm PATHS /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(HUELOOM_QT_QM_FILES)
foreach(language IN LISTS HUELOOM_LANGUAGES)
  list(APPEND HUELOOM_QT_QM_FILES "${HUELOOM_QT_TRANSLATIONS}/qtbase_${language}.qm")
endforeach()
# Beside the built programs too, for the tests under wine.
file(COPY ${HUELOOM_QT_QM_FILES} DESTINATION ${CMAKE_BINARY_DIR}/translations)

# A Windows program keeps its DLLs, plugins and guide in its own folder.
set(CMAKE_INSTALL_BINDIR .)
set(HUELOOM_PACKAGE_NAME Hueloom-${PROJECT_VERSION}-windows-x64)

# Debian's rcc compresses with zstd, which the Windows Qt is built without.
set(CMAKE_AUTORCC_OPTIONS --no-zstd)
