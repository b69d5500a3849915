// The program of a layer's link check: it does nothing; what matters is that it links with
// every object of the layer and only the libraries the layer itself links.
int main()
{
    return 0;
}
