# A path as the velkor-cli under test takes it: as it is, or under an
# emulator (Wine) as a Windows path, where Z: is the root.
function(native_path path out)
  if(EMULATOR)
    string(REPLACE "/" "\\" path "Z:${path}")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()
