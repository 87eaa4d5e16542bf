# The Windows build's own part, included by the top CMakeLists.txt when it
# builds for Windows (tools/windows/build.sh): the program's resources, the
# folder it is installed as, with every DLL and plugin it loads beside it, and
# CPack's zip and NSIS installer of that folder.

# ---------------------------------------------------------------- resources
set_target_properties(velmora PROPERTIES WIN32_EXECUTABLE ON)
enable_language(RC)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(VELMORA_VERSION_QUAD "${PROJECT_VERSION}")
string(REPLACE "." "," VELMORA_VERSION_COMMAS "${PROJECT_VERSION}")
set(VELMORA_ICO "${CMAKE_CURRENT_BINARY_DIR}/velmora.ico")
set(VELMORA_MANIFEST "${CMAKE_CURRENT_BINARY_DIR}/velmora.manifest")
set(icon_pictures "")
foreach(size 256 128 64 48 32 16)
  list(APPEND icon_pictures "${PROJECT_SOURCE_DIR}/resources/icons/app/velmora-${size}.png")
endforeach()
add_custom_command(OUTPUT "${VELMORA_ICO}"
                   COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_LIST_DIR}/make_ico.py" "${VELMORA_ICO}"
                           ${icon_pictures}
                   DEPENDS "${CMAKE_CURRENT_LIST_DIR}/make_ico.py" ${icon_pictures}
                   COMMENT "Making the program's icon")
configure_file("${CMAKE_CURRENT_LIST_DIR}/velmora.manifest" "${VELMORA_MANIFEST}" @ONLY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/velmora.rc.in" "${CMAKE_CURRENT_BINARY_DIR}/velmora.rc" @ONLY)
target_sources(velmora PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/velmora.rc")
set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/velmora.rc" PROPERTIES
                            OBJECT_DEPENDS "${VELMORA_ICO};${VELMORA_MANIFEST}")

# ---------------------------------------------------------------- the installed folder
install(TARGETS velmora RUNTIME DESTINATION .)
# The samples the open-style dialog starts among (app/DataFolders.cpp).
install(DIRECTORY resources/styles/ DESTINATION styles FILES_MATCHING PATTERN "*.style")

execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE cxx_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE thread_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(cxx_runtime_dir "${cxx_runtime}" DIRECTORY)
get_filename_component(thread_runtime_dir "${thread_runtime}" DIRECTORY)
set(VELMORA_DLL_DIRS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${cxx_runtime_dir}" "${thread_runtime_dir}")
# The platform plugin only: the file dialog is Windows' own, and Qt's widget
# style plugins would share the folder "styles" with the sample styles.
set(VELMORA_PLUGINS platforms/qwindows.dll)
set(VELMORA_SYSTEM_DLL_DIR "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows")
install(CODE "
  set(VELMORA_OBJDUMP \"${CMAKE_OBJDUMP}\")
  set(VELMORA_STRIP \"${CMAKE_STRIP}\")
  set(VELMORA_QT_PLUGINS \"${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}\")
  set(VELMORA_PLUGINS \"${VELMORA_PLUGINS}\")
  set(VELMORA_DLL_DIRS \"${VELMORA_DLL_DIRS}\")
  set(VELMORA_SYSTEM_DLL_DIR \"${VELMORA_SYSTEM_DLL_DIR}\")")
install(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/Deploy.cmake")

# ---------------------------------------------------------------- packages
# cpack --config build/windows/CPackConfig.cmake: a zip of the folder and an
# installer that puts it under Program Files with a Start-menu entry.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Velmora)
set(CPACK_PACKAGE_VENDOR Velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "borderless window with a home-made title bar and cascading menus")
set(CPACK_PACKAGE_FILE_NAME "velmora-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Velmora)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Velmora)
# The Start-menu entry starts velmora.exe where it is installed: at the top
# of the folder, not in bin\.
set(CPACK_PACKAGE_EXECUTABLES velmora Velmora)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# Deploy.cmake strips every binary of the folder, ours and the DLLs alike.
set(CPACK_STRIP_FILES OFF)
# Velmora has no licence text of its own to agree to: no licence page.
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
# The installer keeps the folder and the Start-menu folder under
# Software\<vendor>\<key>; the uninstaller removes that key but not the
# vendor's key above it.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\"
  DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"")
set(CPACK_NSIS_PACKAGE_NAME Velmora)
set(CPACK_NSIS_DISPLAY_NAME Velmora)
# A 64-bit installer for a 64-bit program: it writes the 64-bit registry
# view and Program Files, and runs where no 32-bit layer is installed.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON "${VELMORA_ICO}")
set(CPACK_NSIS_MUI_UNIICON "${VELMORA_ICO}")
set(CPACK_NSIS_INSTALLED_ICON_NAME velmora.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
# The values above reach the installer's script as they are written here.
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
