# Runs at install time on the Windows build (install(SCRIPT)): puts beside
# velmora.exe the Qt plugins it loads and every DLL that the program and
# those plugins import, found by reading their import tables (objdump -p)
# and following the imports of each DLL found in turn. DLLs that none of the
# search folders holds must be the system's own (Wine's built-in set tells
# which); any other missing DLL stops the install. Every binary of the
# folder is then stripped: Debian's MinGW runtime DLLs carry their debug
# sections (four fifths of libstdc++-6.dll), and a user has no use for them.
#
# Set by the build: VELMORA_OBJDUMP, VELMORA_STRIP, VELMORA_QT_PLUGINS,
# VELMORA_PLUGINS (paths under the plugin folder), VELMORA_DLL_DIRS,
# VELMORA_SYSTEM_DLL_DIR.
cmake_minimum_required(VERSION 3.25)

set(dest "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# Every DLL in the search folders, by its lower-case name (Windows names
# are case-blind; the import tables and the files do not always agree).
set(known_names "")
foreach(dir IN LISTS VELMORA_DLL_DIRS)
  file(GLOB dlls LIST_DIRECTORIES false "${dir}/*.dll")
  foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" lower)
    if(NOT DEFINED "found_${lower}")
      set("found_${lower}" "${dll}")
      list(APPEND known_names "${lower}")
    endif()
  endforeach()
endforeach()

function(imports_of file out)
  execute_process(COMMAND "${VELMORA_OBJDUMP}" -p "${file}" OUTPUT_VARIABLE dump RESULT_VARIABLE failed
                  ERROR_VARIABLE error)
  if(failed)
    message(FATAL_ERROR "${VELMORA_OBJDUMP} -p ${file} failed: ${error}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${dump}")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "DLL Name: *" "" name "${line}")
    string(STRIP "${name}" name)
    string(TOLOWER "${name}" name)
    list(APPEND names "${name}")
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

set(queue "${dest}/velmora.exe")
set(binaries "${dest}/velmora.exe")
foreach(plugin IN LISTS VELMORA_PLUGINS)
  get_filename_component(folder "${plugin}" DIRECTORY)
  file(INSTALL "${VELMORA_QT_PLUGINS}/${plugin}" DESTINATION "${dest}/${folder}")
  list(APPEND queue "${dest}/${plugin}")
  list(APPEND binaries "${dest}/${plugin}")
endforeach()

set(copied "")
set(system "")
while(queue)
  list(POP_FRONT queue file)
  imports_of("${file}" names)
  foreach(name IN LISTS names)
    if(name IN_LIST copied OR name IN_LIST system)
      continue()
    endif()
    if(DEFINED "found_${name}")
      file(INSTALL "${found_${name}}" DESTINATION "${dest}")
      get_filename_component(base "${found_${name}}" NAME)
      list(APPEND copied "${name}")
      list(APPEND queue "${dest}/${base}")
      list(APPEND binaries "${dest}/${base}")
    elseif(name MATCHES "^(api|ext)-ms-" OR EXISTS "${VELMORA_SYSTEM_DLL_DIR}/${name}"
           OR NOT IS_DIRECTORY "${VELMORA_SYSTEM_DLL_DIR}")
      list(APPEND system "${name}")
    else()
      message(FATAL_ERROR "${file} imports ${name}, which is neither in ${VELMORA_DLL_DIRS} "
                          "nor one of the system's own DLLs")
    endif()
  endforeach()
endwhile()
list(SORT copied)
list(SORT system)
list(JOIN copied " " copied_text)
list(JOIN system " " system_text)
message(STATUS "DLLs beside velmora.exe: ${copied_text}")
message(STATUS "DLLs of the system: ${system_text}")

foreach(binary IN LISTS binaries)
  execute_process(COMMAND "${VELMORA_STRIP}" --strip-unneeded "${binary}" RESULT_VARIABLE failed
                  ERROR_VARIABLE error)
  if(failed)
    message(FATAL_ERROR "${VELMORA_STRIP} --strip-unneeded ${binary} failed: ${error}")
  endif()
endforeach()
