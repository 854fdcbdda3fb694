# Builds BLANK.FDB with the embedded engine: cmake -DSQL=... -DOUT=... -DISQL=... -P make_blank.cmake
file(REMOVE "${OUT}" "${OUT}.tmp")
file(READ "${SQL}" text)
string(REPLACE "@BLANK_FDB@" "${OUT}.tmp" text "${text}")
get_filename_component(dir "${OUT}" DIRECTORY)
set(script "${dir}/blank-build.sql")
file(WRITE "${script}" "${text}")
# The engine's lock files in a folder of the build: its default one (/tmp/firebird) is closed to
# every user but its owner once a Firebird server is installed.
file(MAKE_DIRECTORY "${dir}/blocari-isql")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "FIREBIRD_LOCK=${dir}/blocari-isql" "${ISQL}" -q -b -i "${script}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE "${script}")
if(NOT rc EQUAL 0 OR NOT EXISTS "${OUT}.tmp")
  file(REMOVE "${OUT}.tmp")
  message(FATAL_ERROR "isql-fb failed (${rc}): ${out} ${err}")
endif()
file(RENAME "${OUT}.tmp" "${OUT}")
