#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/*). Run again only to change them."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def frame(card, code, block, data):
    body = bytes([card, code, block]) + bytes(data)
    return b"\xAA\xAA" + bytes([len(body)]) + body + bytes([sum(body) & 0xFF])


def data48(first):
    return bytes((first + i * 7) & 0xFF for i in range(48))


# Exchanges in the order of the response target's table.
INFO_READ, INFO_WRITE, BECKON, PROBE, BALANCE = range(5)


def channel(write, g):
    return 5 + 2 * g + (16 if write else 0)


def noop(write, g):
    return 6 + 2 * g + (16 if write else 0)


def calib(write, g):
    return 13 + g + (16 if write else 0)


def telnet(data, commands=b""):
    """The bytes as an RFC 2217 server sends them: 0xFF doubled, commands put in front."""
    return commands + data.replace(b"\xFF", b"\xFF\xFF")


TELNET = 0x10   # the answer goes through the network link's Telnet reader
CLOSES = 0x20   # the connection closes as the last piece comes


def response_seed(exchange, model, card, flags, pieces, answer):
    lengths = (list(pieces) + [0, 0, 0])[:3]
    return bytes([exchange, model, card, flags] + lengths) + answer


def response_seeds():
    card = 3
    info = bytes([0x00, 0x34, 0x12, 4, 1, 1, 0, 1, 2, 1, 1, 0, 0, 0]) + bytes(34)
    seeds = {
        "info-read": response_seed(INFO_READ, 4, card, 0, [], frame(card, 0x41, 0, info)),
        "info-write": response_seed(INFO_WRITE, 4, card, 0, [], frame(card, 0x42, 0, info)),
        "beckon": response_seed(BECKON, 2, 0xFF, 0, [], frame(card, 0x40, 0, info)),
        "probe": response_seed(PROBE, 3, card, 0, [], frame(card, 0x41, 0, info)),
        "balance": response_seed(BALANCE, 4, card, 0, [], frame(card, 0x44, 0, [9, 0, 0])),
        "timeout": response_seed(INFO_READ, 4, card, 0, [], b""),
        "bad-checksum": response_seed(channel(False, 0), 4, card, 0, [],
                                      frame(card, 0x41, 1, data48(1))[:-1] + b"\x00"),
        "split-four": response_seed(channel(False, 1), 4, card, 3, [1, 20, 3],
                                    frame(card, 0x41, 2, data48(2))),
        "noise-first": response_seed(noop(False, 2), 4, card, 1, [5],
                                     b"\x00\x55\xAA" + frame(card, 0x41, 7, data48(3))),
        "noise-plain": response_seed(noop(False, 1), 4, card, 1, [3],
                                     b"\x00\x55\x13" + frame(card, 0x41, 6, data48(13))),
        "other-block-first": response_seed(channel(False, 3), 4, card, 1, [55],
                                           frame(card, 0x41, 3, data48(4)) +
                                           frame(card, 0x41, 4, data48(5))),
        "other-card-first": response_seed(calib(False, 5), 3, card, 1, [55],
                                          frame(card + 1, 0x41, 14, data48(6)) +
                                          frame(card, 0x41, 14, data48(7))),
        "rx820-calibration": response_seed(calib(False, 7), 3, card, 0, [],
                                           frame(card, 0x41, 16, data48(8))),
        "calibration-write": response_seed(calib(True, 0), 4, card, 0, [],
                                           frame(card, 0x42, 9, data48(9))),
        "channel-write": response_seed(channel(True, 2), 4, card, 4, [],
                                       frame(card, 0x42, 3, data48(10))),
        "noop-write": response_seed(noop(True, 3), 5, card, 8, [],
                                    frame(card, 0x42, 8, data48(11))),
        "short": response_seed(noop(False, 0), 0, card, 4, [],
                               frame(card, 0x41, 5, data48(12))[:30]),
        # 0xFF in the data, a NOP, a request the client declines and a line-state notice.
        "telnet-info-read": response_seed(
            INFO_READ, 4, card, TELNET | 1, [9],
            telnet(frame(card, 0x41, 0, bytes([0x00, 0xFF, 0xFF]) + info[3:]),
                   b"\xFF\xF1\xFF\xFD\x01\xFF\xFA\x2C\x6A\x10\xFF\xF0")),
        "telnet-calibration-ff": response_seed(
            calib(False, 2), 4, card, TELNET | 2, [30, 31],
            telnet(frame(card, 0x41, 11, bytes([0xFF]) * 48))),
        "telnet-closed-mid-frame": response_seed(
            channel(False, 0), 4, card, TELNET | CLOSES | 1, [20],
            telnet(frame(card, 0x41, 1, data48(14))[:40])),
    }
    return seeds


def file_seeds():
    header = b"RX-930".ljust(20, b" ") + struct.pack("<hhhHi", 1, 3, 16, 0, 4660)
    header += bytes([2, 1, 1, 0, 1, 2, 1, 1, 0, 0, 0]) + bytes(36) + b"\x00"
    assert len(header) == 80
    channel = bytearray(508)
    struct.pack_into("<hhihhihhii", channel, 0, 0, 1, 500, 1, 2, 100, 1, 0, 20, 300)
    struct.pack_into("<iifff", channel, 432, 1, 0, 2.0, 2.0, 1000.0)
    struct.pack_into("<h", channel, 452, -1)
    channel[454:474] = b"ue".ljust(20, b" ")
    whole = header + bytes(channel) * 17
    return {
        "whole": whole[:8679],
        "longer": whole,
        "header-only": header,
        "empty": b"",
        "odd-values": header[:24] + struct.pack("<h", -5) + header[26:] +
                      bytes([0xFF]) * 508 + b"\x80\x00\x00\x7f" * 200,
    }


for name, seeds in (("response", response_seeds()), ("file", file_seeds())):
    folder = os.path.join(HERE, "corpus", name)
    os.makedirs(folder, exist_ok=True)
    for seed, content in seeds.items():
        with open(os.path.join(folder, seed), "wb") as f:
            f.write(content)
