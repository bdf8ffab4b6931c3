<table class="footer" width="100%"><tr><td><a href="#top">Back to top</a></td></tr></table>
