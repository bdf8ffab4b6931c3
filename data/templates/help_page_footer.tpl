<table class="footer" width="100%"><tr><td><a href="#top">Back to top</a></td><td><a href="help_index.html">Help Index</a></td></tr></table>
