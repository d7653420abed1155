# The keys and addresses of a build. The defaults serve development; a release sets its own.
set(IDLE_AES_KEY "DevCloudKey00001" CACHE STRING "Key of the cloud copy: 16 letters and digits")
set(IDLE_MD5_SALT "DevHashSalt00001" CACHE STRING "Salt of the game's hashes: 16 letters and digits")
set(IDLE_DATA_KEY "7ab1e5da7a00de7e10b00000000000c1" CACHE STRING
    "Key of the table archive: 32 letters and digits")
set(IDLE_SIGN_KEY "0123456789abcdef0123456789abcdef" CACHE STRING
    "Key that signs online requests: 32 hexadecimal digits")
set(IDLE_CRASH_APP_ID "0000000000" CACHE STRING "The game's id in crash reports: 10 hexadecimal digits")
set(IDLE_SERVER_URL "" CACHE STRING "Address of the online service, without /public/; empty for none")
set(IDLE_CLOUD_CODE "kz4" CACHE STRING "The code that reveals the cloud save in the settings")

function(idle_check_setting name characters length)
  string(LENGTH "${${name}}" actual)
  if(NOT actual EQUAL length OR NOT "${${name}}" MATCHES "^[${characters}]+$")
    message(FATAL_ERROR "${name} must be ${length} characters of ${characters}")
  endif()
endfunction()

idle_check_setting(IDLE_AES_KEY "A-Za-z0-9" 16)
idle_check_setting(IDLE_MD5_SALT "A-Za-z0-9" 16)
idle_check_setting(IDLE_DATA_KEY "A-Za-z0-9" 32)
idle_check_setting(IDLE_SIGN_KEY "A-Fa-f0-9" 32)
idle_check_setting(IDLE_CRASH_APP_ID "A-Fa-f0-9" 10)

# Hands the settings to one source file, so that changing one rebuilds nothing else.
function(idle_define_settings source)
  foreach(name AES_KEY MD5_SALT DATA_KEY SIGN_KEY CRASH_APP_ID SERVER_URL CLOUD_CODE)
    set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS IDLE_${name}="${IDLE_${name}}")
  endforeach()
  set_property(SOURCE ${source} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
endfunction()
