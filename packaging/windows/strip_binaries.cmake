# Strips the staged programs and DLLs as Windows packages ship them: without
# debug information and symbol tables, which are most of the size of Qt and
# of the compiler's run-time (exports stay: they live in their own table).
#   cmake -D strip=STRIP -D stage=FOLDER -P strip_binaries.cmake
file(GLOB_RECURSE binaries ${stage}/*.exe ${stage}/*.dll)
execute_process(COMMAND ${strip} --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)
