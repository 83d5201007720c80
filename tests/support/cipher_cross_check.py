#!/usr/bin/python3
"""Independent AES-256-CTR + PKCS#7 reference for the cipher cross-check tests (pycryptodome).

usage: cipher_cross_check.py encrypt|decrypt KEY_HEX IV_HEX IN OUT
  encrypt: IN holds plain bytes; OUT gets the Base64 text of the padded cipher text.
  decrypt: IN holds Base64 text; OUT gets the plain bytes with the padding checked and removed.
The IV is the whole first counter block, counted up as one 128-bit big-endian number.
"""
import base64
import sys

from Cryptodome.Cipher import AES


def cipher(key, iv):
    return AES.new(key, AES.MODE_CTR, initial_value=iv, nonce=b"")


def encrypt(key, iv, data):
    pad = 16 - len(data) % 16
    return base64.b64encode(cipher(key, iv).encrypt(data + bytes([pad]) * pad))


def decrypt(key, iv, data):
    padded = cipher(key, iv).decrypt(base64.b64decode(data, validate=True))
    pad = padded[-1]
    if not 1 <= pad <= 16 or padded[-pad:] != bytes([pad]) * pad:
        raise ValueError("invalid padding")
    return padded[:-pad]


def main():
    mode, key_hex, iv_hex, source, target = sys.argv[1:]
    key, iv = bytes.fromhex(key_hex), bytes.fromhex(iv_hex)
    if len(key) != 32 or len(iv) != 16:
        raise ValueError("key must be 32 bytes and IV 16 bytes")
    with open(source, "rb") as handle:
        data = handle.read()
    result = encrypt(key, iv, data) if mode == "encrypt" else decrypt(key, iv, data)
    with open(target, "wb") as handle:
        handle.write(result)


if __name__ == "__main__":
    main()
