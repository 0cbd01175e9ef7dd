# Spectra for the WebAssembly build. Debian's own package config points at
# /usr/include, which would put the host's C library before Emscripten's:
# this one exposes Spectra's headers alone, through a folder in the build
# tree that holds a link to them.
if(NOT TARGET Spectra::Spectra)
  set(_spectra_headers ${CMAKE_BINARY_DIR}/spectra-include)
  file(MAKE_DIRECTORY ${_spectra_headers})
  if(NOT EXISTS ${_spectra_headers}/Spectra)
    file(CREATE_LINK /usr/include/Spectra ${_spectra_headers}/Spectra SYMBOLIC)
  endif()
  add_library(Spectra::Spectra INTERFACE IMPORTED)
  set_target_properties(Spectra::Spectra PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_spectra_headers})
endif()
set(spectra_FOUND TRUE)
