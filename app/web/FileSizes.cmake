# Writes files.json beside the build: the size of each file the page's loader
# downloads, so its progress bar knows the whole even where the server sends
# the files compressed. Run with -DDIR=<the build folder>.
set(entries "")
foreach(name school.js school.wasm school.data)
  file(SIZE ${DIR}/${name} size)
  list(APPEND entries "\"${name}\": ${size}")
endforeach()
list(JOIN entries ", " body)
file(WRITE ${DIR}/files.json "{${body}}\n")
