"""Generators for Tarvolin's shipped data: one module per kind of file."""
