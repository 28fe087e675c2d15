"""Tests of the media tool and of the media it made."""
