# Builds for 64-bit Arm Linux with Debian's cross compiler, against the arm64 libraries that
# multiarch installs beside the host's. The programs, the table packer among them, run under qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Without -L: that would pair the cross compiler's own loader with multiarch's arm64 libc, and the
# first thread would hang.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

set(CMAKE_FIND_ROOT_PATH /usr/lib/aarch64-linux-gnu)
# The host's pkg-config would point the finders at the host's libraries.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# Everything is built by one compiler, so GCC's notes on how it passed some arguments before
# version 10 only fill the log.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
