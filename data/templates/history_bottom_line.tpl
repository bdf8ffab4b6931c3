<table class="bottomline" width="100%"><tr><td>Generated on [%VERSION]</td></tr></table>
