#!/usr/bin/python3
"""Writes a starting corpus of play records for the dispatch fuzz target."""
import os
import struct
import sys

SIZE = 368


def short(text, capacity):
    data = text.encode("cp1252")[:capacity]
    return bytes([len(data)]) + data + bytes(capacity - len(data))


def record(sender_id=0, text="", dice=(0,) * 5, click=(0, 0, 0), id_=0, nickname="", command=""):
    out = struct.pack("<iii", 0, sender_id, 0) + short(text, 255)
    out += struct.pack("<5i", *dice) + struct.pack("<iii", *click) + struct.pack("<i", id_)
    out += short(nickname, 30) + short(command, 32)
    assert len(out) == SIZE
    return out


def main(folder):
    os.makedirs(folder, exist_ok=True)
    seeds = {
        "id": record(command="YourIdIs:: ", id_=1),
        "ask": record(text="ask:"),
        "howmany": record(text="HowManyPlayers"),
        "answer": record(text="ThePlayersAre:<3"),
        "answer_bad": record(text="ThePlayersAre:123"),
        "dice": record(dice=(1, 2, 3, 4, 5)),
        "chat": record(text="hello", nickname="Anna", command="   ", sender_id=2),
        "whatid": record(command="WhatIsYourId:: "),
        "click": record(click=(40, 60, 1)),
        "mixed": record(text="ThePlayersAre:x") + record(dice=(6, 6, 6, 6, 6), click=(1, 2, 1))
        + record(command="NewId:: ", id_=7)[:100],
    }
    for state in (0x00, 0x03, 0x06, 0x07):
        for name, body in seeds.items():
            with open(os.path.join(folder, f"{name}_{state:02x}"), "wb") as f:
                f.write(bytes([state, 0x49]) + body)


if __name__ == "__main__":
    main(sys.argv[1])
