# Writes the NSIS lines that remove exactly the files and folders of the
# staged package, so that the uninstaller leaves nothing of Hueloom and
# nothing else.
#   cmake -D stage=FOLDER -D output=FILE -P uninstall_list.cmake
file(GLOB_RECURSE files RELATIVE ${stage} ${stage}/*)
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE ${stage} ${stage}/*)
list(REMOVE_ITEM folders ${files})
list(SORT folders ORDER DESCENDING)
set(lines "")
foreach(file ${files})
  string(REPLACE "/" "\\" file "${file}")
  string(APPEND lines "Delete \"$INSTDIR\\${file}\"\n")
endforeach()
foreach(folder ${folders})
  string(REPLACE "/" "\\" folder "${folder}")
  string(APPEND lines "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${output} "${lines}")
