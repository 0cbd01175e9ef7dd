# Installation: the public headers, the libraries, a CMake package
# (find_package(Ridgecal) gives Ridgecal::ridgecal) and a pkg-config file.
include(CMakePackageConfigHelpers)

set(RIDGECAL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Ridgecal)

install(DIRECTORY include/ridgecal DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS ridgecal_api ridgecal_core ridgecal_fullwave ridgecal_atlas
        EXPORT RidgecalTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT RidgecalTargets NAMESPACE Ridgecal:: DESTINATION ${RIDGECAL_CMAKE_DIR})

configure_package_config_file(cmake/RidgecalConfig.cmake.in
  ${PROJECT_BINARY_DIR}/RidgecalConfig.cmake INSTALL_DESTINATION ${RIDGECAL_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/RidgecalConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/RidgecalConfig.cmake
              ${PROJECT_BINARY_DIR}/RidgecalConfigVersion.cmake
        DESTINATION ${RIDGECAL_CMAKE_DIR})

# The pkg-config file finds the prefix from where it lies, so that an install
# to another prefix (cmake --install --prefix) stays usable.
file(RELATIVE_PATH RIDGECAL_PC_TO_PREFIX "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig" "${CMAKE_INSTALL_PREFIX}")
configure_file(cmake/ridgecal.pc.in ${PROJECT_BINARY_DIR}/ridgecal.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ridgecal.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS ridgecal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
