# Read by cpack. A Debian package depends on the packages of the libraries that its programs link, which
# dpkg-shlibdeps names. CPack's own way to that first asks `file` about each of the hundreds of assets in turn, which
# takes far longer than packing them, so only the programs are asked about here.

if(CPACK_GENERATOR STREQUAL DEB)
    string(RANDOM LENGTH 8 name)
    set(folder ${CPACK_PACKAGE_DIRECTORY}/shlibdeps-${name})
    # It wants a source package's control file, and finds nothing in this blank one that it needs.
    file(WRITE ${folder}/debian/control "")
    execute_process(COMMAND dpkg-shlibdeps -O ${CPACK_BRAKKO_PROGRAMS} WORKING_DIRECTORY ${folder}
                    OUTPUT_VARIABLE found ERROR_VARIABLE errors RESULT_VARIABLE failed)
    file(REMOVE_RECURSE ${folder})
    if(failed OR NOT found MATCHES "^shlibs:Depends=([^\n]+)")
        message(FATAL_ERROR "dpkg-shlibdeps, of dpkg-dev, found no dependencies: ${failed} ${errors}")
    endif()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_BRAKKO_OPENED}")
endif()
