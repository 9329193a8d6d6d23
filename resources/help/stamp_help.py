#!/usr/bin/env python3
"""Writes a given time into a compiled help file in place of the time of its compiling.

    stamp_help.py FILE EPOCH

chmcmd writes the time of day at which it ran, in milliseconds, twice: in the file's ITSF
header (big-endian, at 0x10) and in the #SYSTEM record of code 10 (little-endian), both stored
uncompressed. This writes the time of day of EPOCH (seconds since 1970, UTC) into both, so that
the same pages compile to the same bytes whenever they are compiled. Fails when the file is no
help file or has no such record.
"""
import struct
import sys


def enc_int(data, at):
    """The directory's variable-length integers: 7 bits a byte, most significant first."""
    value = 0
    while True:
        byte = data[at]
        at += 1
        value = value << 7 | (byte & 0x7F)
        if not byte & 0x80:
            return value, at


def find_entry(data, wanted):
    """(section, offset, length) of the directory entry named WANTED, or None."""
    directory, length = struct.unpack_from("<QQ", data, 0x48)
    if data[directory:directory + 4] != b"ITSP" or directory + length > len(data):
        raise ValueError("no ITSP directory")
    header_length, = struct.unpack_from("<I", data, directory + 0x08)
    chunk_size, = struct.unpack_from("<I", data, directory + 0x10)
    chunks, = struct.unpack_from("<I", data, directory + 0x2C)
    for c in range(chunks):
        chunk = directory + header_length + c * chunk_size
        if data[chunk:chunk + 4] != b"PMGL":
            continue  # index chunks (PMGI)
        free, = struct.unpack_from("<I", data, chunk + 4)
        end = chunk + chunk_size - free
        at = chunk + 20
        while at < end:
            name_length, at = enc_int(data, at)
            name = bytes(data[at:at + name_length])
            at += name_length
            section, at = enc_int(data, at)
            offset, at = enc_int(data, at)
            size, at = enc_int(data, at)
            if name == wanted:
                return section, offset, size
    return None


def stamp(data, epoch):
    if data[:4] != b"ITSF" or len(data) < 0x60:
        raise ValueError("no ITSF header")
    millisecond = epoch % 86400 * 1000
    struct.pack_into(">I", data, 0x10, millisecond)
    content, = struct.unpack_from("<Q", data, 0x58)
    entry = find_entry(data, b"/#SYSTEM")
    if entry is None or entry[0] != 0:
        raise ValueError("no uncompressed #SYSTEM")
    begin = content + entry[1]
    end = begin + entry[2]
    at = begin + 4  # after the version
    while at + 4 <= end:
        code, length = struct.unpack_from("<HH", data, at)
        if code == 10 and length == 4:
            struct.pack_into("<I", data, at + 4, millisecond)
            return
        at += 4 + length
    raise ValueError("no time record in #SYSTEM")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    path, epoch = sys.argv[1], int(sys.argv[2])
    with open(path, "rb") as f:
        data = bytearray(f.read())
    try:
        stamp(data, epoch)
    except (ValueError, struct.error, IndexError) as error:
        sys.exit(f"{path}: {error}")
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
