# HTTP client, URL building and log redaction
