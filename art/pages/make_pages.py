"""The privacy policy and the terms of use, as a web page for each language, from the words in pages.txt."""

from html import escape
from pathlib import Path

PAGE = """<!DOCTYPE html>
<html lang="{language}">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title} · Whisker Way</title>
<link rel="stylesheet" href="page.css">
<h1><img src="../Ui/logo.png" alt="Whisker Way" width="240"><br>{title}</h1>
{body}
</html>
"""


def make(out):
    source = Path(__file__).with_name("pages.txt").read_text(encoding="utf-8")
    # A page is a line of its name, language and title, then a line for each paragraph. A blank line ends it.
    for page in source.strip().split("\n\n"):
        heading, *paragraphs = escape(page, quote=False).splitlines()
        name, language, title = heading.split(" ", 2)
        body = "\n".join(f"<p>{paragraph}" for paragraph in paragraphs)
        out.text(f"Pages/{name}.{language}.html", PAGE.format(language=language, title=title, body=body))
