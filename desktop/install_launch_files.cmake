# Runs at install time: writes the launcher and the desktop entry with the absolute paths of the
# prefix being installed to, which only now is known (cmake --install --prefix, or CPack's /usr).
# Expects VISTRA_SOURCE_DIR, VISTRA_STAGING_DIR, VISTRA_APP_ID, VISTRA_BINDIR, VISTRA_DATADIR.

foreach(dir BINDIR DATADIR)
  if(IS_ABSOLUTE "${VISTRA_${dir}}")
    set(${dir} "${VISTRA_${dir}}")
  else()
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${VISTRA_${dir}}")
  endif()
endforeach()
if(BINDIR MATCHES "[\n\r\t]")
  message(FATAL_ERROR "The install folder ${BINDIR} holds a control character; a desktop entry cannot name it.")
endif()

set(binary "${BINDIR}/vistra")
set(launcher "${BINDIR}/vistra-launch")

# For the shell: single quotes, and a single quote inside becomes '\''.
string(REPLACE "'" "'\\''" quoted "${binary}")
set(VISTRA_BINARY_SH "'${quoted}'")

# For the desktop entry's Exec key: a path with anything but plain characters goes in double
# quotes with " ` $ \ escaped; then the value's own escaping doubles every backslash, and a
# literal percent sign is written twice.
if(launcher MATCHES "^[A-Za-z0-9/._+-]+$")
  set(exec "${launcher}")
else()
  string(REPLACE "\\" "\\\\" exec "${launcher}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  string(REPLACE "\\" "\\\\" exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" VISTRA_LAUNCHER_EXEC "${exec}")

# One staging folder per destination, so that two installs at once do not share files.
string(MD5 stage "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(stage "${VISTRA_STAGING_DIR}/${stage}")
configure_file("${VISTRA_SOURCE_DIR}/vistra-launch.in" "${stage}/vistra-launch" @ONLY)
configure_file("${VISTRA_SOURCE_DIR}/vistra.desktop.in" "${stage}/${VISTRA_APP_ID}.desktop" @ONLY)

file(INSTALL "${stage}/vistra-launch" DESTINATION "${BINDIR}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                      WORLD_EXECUTE)
file(INSTALL "${stage}/${VISTRA_APP_ID}.desktop" DESTINATION "${DATADIR}/applications"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
