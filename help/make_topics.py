#!/usr/bin/env python3
"""Writes the help topic files from topics.txt and the syntax hints of ide/keyword_hints.cpp.

One Markdown file per keyword (keywords the help finds through its built-in aliases, such as
THEN or NEXT, get none), named so that the help database derives the keyword back from the
file name, plus INDEX.txt for the extra names of a topic. Run it after changing topics.txt and
commit the result: the build only copies the files.
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ALIASED = {"THEN", "ELSE", "ELSEIF", "NEXT", "TO", "STEP", "LOOP", "WEND", "RETURN", "AS", "LET", "CASE"}
# Keywords whose topic carries a longer name.
TOPIC_NAME = {"SELECT": "SELECT CASE"}


def hints():
    src = open(os.path.join(HERE, "..", "ide", "keyword_hints.cpp"), encoding="latin-1").read()
    out = {}
    for kw, hint in re.findall(r'^    \{"([^"]+)", "((?:[^"\\]|\\.)*)"\},$', src, re.M):
        out[kw] = hint.replace('\\"', '"').replace("\\\\", "\\")
    return out


def blocks():
    text = open(os.path.join(HERE, "topics.txt"), encoding="latin-1").read()
    for chunk in text.split("\n@")[1:]:
        head, _, body = chunk.partition("\n")
        words, _, category = head.partition("|")
        description, example, see_also = (p.strip("\n") for p in body.split("\n---\n"))
        yield words.split(), category.strip(), description, example, see_also.strip()


def file_name(topic):
    name = topic.lower().replace(" ", "_")
    if name.startswith("$"):
        name = "_dollar" + name[1:]
    return name.replace("$", "_dollar") + ".md"


def main():
    syntax = hints()
    written = set()
    index = []
    for words, category, description, example, see_also in blocks():
        for word in words:
            if word in ALIASED:
                continue
            topic = TOPIC_NAME.get(word, word)
            lines = ["# " + topic, "## Syntax", syntax.get(word, word), "## Description", description,
                     "## Example", example, "## See Also", see_also, "## Category", category, ""]
            name = file_name(topic)
            with open(os.path.join(HERE, name), "w", encoding="latin-1", newline="\n") as f:
                f.write("\n".join(lines))
            written.add(word)
            if topic != word:
                # The topic's own name first: it is the name the aliases point at.
                index += [topic + "|" + name, word + "|" + name]
    with open(os.path.join(HERE, "INDEX.txt"), "w", newline="\n") as f:
        f.write("\n".join(index) + "\n")
    missing = sorted(set(syntax) - written - ALIASED)
    if missing:
        raise SystemExit("no topic for: " + ", ".join(missing))


main()
