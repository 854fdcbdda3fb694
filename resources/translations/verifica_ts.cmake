# Fails the build when the translation of Qt's texts has an entry left unfinished or empty,
# so no English text of Qt reaches the user through a forgotten entry.
file(READ "${TS}" ts)
string(REGEX MATCHALL "type=\"unfinished\"" neterminate "${ts}")
string(REGEX MATCHALL "<translation></translation>|<translation/>" goale "${ts}")
list(LENGTH neterminate n)
list(LENGTH goale g)
if(n GREATER 0 OR g GREATER 0)
  message(FATAL_ERROR "${TS}: ${n} unfinished and ${g} empty translations")
endif()
