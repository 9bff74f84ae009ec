# Warnings for our own targets only (third-party headers come in as SYSTEM).
function(arpg_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()
